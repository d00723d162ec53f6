import { CheckOption } from "../../../frame/widgets";

interface DocumentChecksProps<Key extends string> {
  readonly options: readonly { readonly key: Key; readonly label: string }[];
  readonly checked: ReadonlySet<Key>;
  readonly onCheckedChange: (checked: ReadonlySet<Key>) => void;
}

/** A row of check boxes that together choose a set of keys. */
export function DocumentChecks<Key extends string>({ options, checked, onCheckedChange }: DocumentChecksProps<Key>) {
  const toggle = (key: Key, on: boolean) => {
    const next = new Set(checked);
    if (on) next.add(key);
    else next.delete(key);
    onCheckedChange(next);
  };
  return (
    <div className="legal-checks">
      {options.map((option) => (
        <CheckOption key={option.key} checked={checked.has(option.key)} onCheckedChange={(on) => toggle(option.key, on)}>
          {option.label}
        </CheckOption>
      ))}
    </div>
  );
}
