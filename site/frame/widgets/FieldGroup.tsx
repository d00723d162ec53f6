import { createContext, useContext, useId, type ReactNode } from "react";
import { classNames } from "../classNames";

interface FieldIds {
  readonly controlId: string;
  readonly labelId: string;
}

const FieldIdsContext = createContext<FieldIds | undefined>(undefined);

interface FieldGroupProps {
  readonly label: ReactNode;
  /** The labelled control's id; by default one is made and handed to the `TextInput`, `TextArea` or `Select` inside. */
  readonly htmlFor?: string;
  readonly className?: string;
  /** One control (a `ChoiceGroup` is named by the label too); give any further control its own `id`. */
  readonly children: ReactNode;
}

/** A label over one input. */
export function FieldGroup({ label, htmlFor, className, children }: FieldGroupProps) {
  const madeId = useId();
  const ids = { controlId: htmlFor ?? madeId, labelId: `${madeId}-label` };
  return (
    <div className={classNames("form-group", className)}>
      <label className="form-label" id={ids.labelId} htmlFor={ids.controlId}>
        {label}
      </label>
      <FieldIdsContext.Provider value={ids}>{children}</FieldIdsContext.Provider>
    </div>
  );
}

/** The id a control should carry: its own, else the one of the field group around it. */
export function useFieldId(ownId: string | undefined): string | undefined {
  const groupIds = useContext(FieldIdsContext);
  return ownId ?? groupIds?.controlId;
}

/** The id of the field group's label, for controls that are named by reference rather than by `for`. */
export function useFieldLabelId(): string | undefined {
  return useContext(FieldIdsContext)?.labelId;
}
