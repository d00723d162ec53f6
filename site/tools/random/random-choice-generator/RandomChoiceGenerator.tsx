import { useMemo, useState } from "react";
import { classNames } from "../../../frame/classNames";
import { CheckOption, NumberField, PrimaryButton, ResultDisplay, TextArea, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { pickFrom } from "../../kits/random";
import { readListEntries } from "../listEntries";
import { useTimedDraw } from "../useTimedDraw";
import { CHOICE_BEATS, CHOICE_BEAT_MS, MAX_PICKS, optionChips, readPickCount, selectEntries } from "./randomChoice";

const OPTIONS_LABEL = "Enter Options (one per line)";

export default function RandomChoiceGenerator() {
  const [optionsText, setOptionsText] = useState("");
  const [pickCountText, setPickCountText] = useState("1");
  const [allowDuplicates, setAllowDuplicates] = useState(false);
  const [selection, setSelection] = useState<readonly string[]>([]);
  const draw = useTimedDraw(CHOICE_BEAT_MS, CHOICE_BEATS);
  const options = useMemo(() => readListEntries(optionsText), [optionsText]);

  const pick = () => {
    if (options.length === 0) return;
    // The draw works on the list as it stood at the press, whatever is typed meanwhile.
    const pool = options;
    const picks = readPickCount(pickCountText);
    const duplicates = allowDuplicates;
    draw.start(
      () => setSelection([pickFrom(pool)]),
      () => setSelection(selectEntries(pool, picks, duplicates)),
    );
  };

  return (
    <div className="tool-stack">
      <ToolSection label={OPTIONS_LABEL}>
        <TextArea
          aria-label={OPTIONS_LABEL}
          rows={6}
          placeholder={"Option 1\nOption 2\nOption 3\n..."}
          value={optionsText}
          onValueChange={setOptionsText}
        />
      </ToolSection>
      <ToolSection label="Settings">
        <TwoColumnRow className="random-picker-settings">
          <NumberField
            label="Number of picks (1–10)"
            value={pickCountText}
            onValueChange={setPickCountText}
            min={1}
            max={MAX_PICKS}
            step={1}
          />
          <CheckOption checked={allowDuplicates} onCheckedChange={setAllowDuplicates}>
            {" Allow duplicates"}
          </CheckOption>
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={pick} disabled={options.length === 0} busy={draw.running} busyLabel="Picking...">
        Pick Random
      </PrimaryButton>
      {selection.length > 0 && (
        <ToolSection label="Selected">
          <div className="random-picker-selection">
            {selection.map((entry, index) => (
              <ResultDisplay key={index} className="random-picker-selected">
                {entry}
              </ResultDisplay>
            ))}
          </div>
          <h3 className="random-picker-subheading">All Options</h3>
          <ul className="random-picker-chips">
            {optionChips(options, selection).map((chip, index) => (
              <li key={index} className={classNames("random-picker-chip", chip.selected && "is-selected")}>
                {chip.text}
              </li>
            ))}
          </ul>
        </ToolSection>
      )}
    </div>
  );
}
