// The shared pieces tool workspaces are built from.
export { PrimaryButton, SecondaryButton, type ButtonProps } from "./Buttons";
export { CheckOption } from "./CheckOption";
export { ChoiceGroup, type Choice } from "./ChoiceGroup";
export { CopyButton } from "./CopyButton";
export { downloadFile } from "./downloadFile";
export { FieldGroup } from "./FieldGroup";
export { FileDropZone, type FileDropZoneProps } from "./FileDropZone";
export { NumberField } from "./NumberField";
export { ResultDisplay, ResultGrid, ResultItem, ResultLine } from "./Results";
export { ResultTextArea } from "./ResultTextArea";
export { Select, type SelectOption } from "./Select";
export { SliderField } from "./SliderField";
export { ErrorLine, WorkingLine } from "./StatusLines";
export { TextArea, TextInput } from "./TextFields";
export { ToolSection } from "./ToolSection";
export { TwoColumnRow } from "./TwoColumnRow";
export { ToolHeaderRight } from "../ToolHeaderRight";
