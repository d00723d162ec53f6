import { useState } from "react";
import { NumberField, PrimaryButton, ResultGrid, ResultItem, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import {
  DICE_RANGE,
  ROLLS_RANGE,
  SIDES_RANGE,
  readDiceSettings,
  rollDice,
  rollLineParts,
  summariseRolls,
  type DiceRoll,
} from "./diceRolls";

export default function DiceRoller() {
  const [diceText, setDiceText] = useState("2");
  const [sidesText, setSidesText] = useState("6");
  const [rollsText, setRollsText] = useState("1");
  const [rolls, setRolls] = useState<readonly DiceRoll[]>();

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <TwoColumnRow>
          <NumberField label="Number of dice" value={diceText} onValueChange={setDiceText} min={DICE_RANGE.min} max={DICE_RANGE.max} step={1} />
          <NumberField label="Sides per die" value={sidesText} onValueChange={setSidesText} min={SIDES_RANGE.min} max={SIDES_RANGE.max} step={1} />
          <NumberField label="Number of rolls" value={rollsText} onValueChange={setRollsText} min={ROLLS_RANGE.min} max={ROLLS_RANGE.max} step={1} />
        </TwoColumnRow>
      </ToolSection>
      <PrimaryButton onClick={() => setRolls(rollDice(readDiceSettings(diceText, sidesText, rollsText)))}>🎲 Roll!</PrimaryButton>
      {rolls !== undefined && <DiceResults rolls={rolls} />}
    </div>
  );
}

function DiceResults({ rolls }: { readonly rolls: readonly DiceRoll[] }) {
  const summary = summariseRolls(rolls);
  return (
    <ToolSection label="Results">
      <ResultGrid className="random-picker-dice-tiles">
        <ResultItem label="Total Sum">{summary.total}</ResultItem>
        <ResultItem label="Average">{summary.average}</ResultItem>
        <ResultItem label="Min Roll">{summary.min}</ResultItem>
        <ResultItem label="Max Roll">{summary.max}</ResultItem>
      </ResultGrid>
      <ol className="random-picker-rolls">
        {rolls.map((roll, index) => {
          const [name, values, sum] = rollLineParts(roll, index);
          return (
            <li key={index} className="random-picker-roll">
              <span className="random-picker-roll-name">{name}</span>{" "}
              <span className="random-picker-roll-values">{values}</span>{" "}
              <span className="random-picker-roll-sum">{sum}</span>
            </li>
          );
        })}
      </ol>
    </ToolSection>
  );
}
