import { useMemo, useState } from "react";
import { ChoiceGroup, FieldGroup, NumberField, ResultLine, SecondaryButton, Select, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { categoryByKey, conversionView, freshState, type ConversionRow, type ConverterState } from "./unitConverter";
import { UNIT_CATEGORIES } from "./unitTable";

const CATEGORY_CHOICES = UNIT_CATEGORIES.map((category) => ({ value: category.key, label: category.label }));

export default function UnitConverter() {
  const [state, setState] = useState<ConverterState>(() => freshState("length"));
  const unitOptions = useMemo(
    () => categoryByKey(state.categoryKey).units.map((unit) => ({ value: unit.key, label: unit.label })),
    [state.categoryKey],
  );
  const view = useMemo(() => conversionView(state), [state]);

  const update = (change: Partial<ConverterState>) => setState((current) => ({ ...current, ...change }));

  return (
    <div className="tool-stack">
      <ToolSection label="Category">
        <ChoiceGroup
          label="Category"
          options={CATEGORY_CHOICES}
          value={state.categoryKey}
          onValueChange={(categoryKey) => setState(freshState(categoryKey))}
        />
      </ToolSection>

      <ToolSection label="Convert">
        <TwoColumnRow>
          <NumberField
            label="Value"
            placeholder="Enter a value"
            value={state.valueText}
            onValueChange={(valueText) => update({ valueText })}
          />
          <FieldGroup label="From">
            <Select value={state.fromKey} options={unitOptions} onValueChange={(fromKey) => update({ fromKey })} />
          </FieldGroup>
        </TwoColumnRow>
        <div className="unit-converter-swap">
          <SecondaryButton
            title="Swap units"
            onClick={() => setState((current) => ({ ...current, fromKey: current.toKey, toKey: current.fromKey }))}
          >
            ⇅ Swap
          </SecondaryButton>
        </div>
        <FieldGroup label="To">
          <Select value={state.toKey} options={unitOptions} onValueChange={(toKey) => update({ toKey })} />
        </FieldGroup>
      </ToolSection>

      {view !== undefined && (
        <>
          <ToolSection label="Result">
            <ResultLine className="unit-converter-result-line">{view.resultLine}</ResultLine>
          </ToolSection>
          <ToolSection label={view.tableHeading}>
            <ConversionTable rows={view.rows} />
          </ToolSection>
        </>
      )}
    </div>
  );
}

function ConversionTable({ rows }: { readonly rows: readonly ConversionRow[] }) {
  return (
    <div className="unit-converter-table-frame">
      <table className="unit-converter-table">
        <thead>
          <tr>
            <th scope="col">Unit</th>
            <th scope="col" className="unit-converter-value">
              Value
            </th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.unitLabel}>
              <td>{row.unitLabel}</td>
              <td className="unit-converter-value">{row.valueText}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
