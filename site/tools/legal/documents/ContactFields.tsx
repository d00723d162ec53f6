import { FieldGroup, TextInput } from "../../../frame/widgets";

interface TextFieldProps {
  readonly value: string;
  readonly onValueChange: (text: string) => void;
}

/** "Website URL", kept as typed: a text field with a URL keyboard (a URL field would trim it). */
export function WebsiteUrlField({ value, onValueChange }: TextFieldProps) {
  return (
    <FieldGroup label="Website URL">
      <TextInput inputMode="url" value={value} onValueChange={onValueChange} placeholder="e.g. https://example.com" />
    </FieldGroup>
  );
}

export function ContactEmailField({ value, onValueChange }: TextFieldProps) {
  return (
    <FieldGroup label="Contact Email">
      <TextInput type="email" value={value} onValueChange={onValueChange} placeholder="e.g. contact@example.com" />
    </FieldGroup>
  );
}
