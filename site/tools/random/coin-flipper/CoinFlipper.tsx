import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { NumberField, PrimaryButton, ResultGrid, ResultItem, ToolSection } from "../../../frame/widgets";
import { MAX_FLIPS, MAX_FLIP_TOKENS, flipCoins, readFlipCount, sequenceText, shareText, type CoinFlips } from "./coinFlips";

export default function CoinFlipper() {
  const [flipCountText, setFlipCountText] = useState("10");
  const [flips, setFlips] = useState<CoinFlips>();

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <NumberField
          label="Number of flips"
          value={flipCountText}
          onValueChange={setFlipCountText}
          min={1}
          max={MAX_FLIPS}
          step={1}
        />
      </ToolSection>
      <PrimaryButton onClick={() => setFlips(flipCoins(readFlipCount(flipCountText)))}>🪙 Flip!</PrimaryButton>
      {flips !== undefined && <CoinResults flips={flips} />}
    </div>
  );
}

function CoinResults({ flips: { sequence, heads, tails } }: { readonly flips: CoinFlips }) {
  const total = sequence.length;
  return (
    <ToolSection label="Results">
      <ResultGrid>
        <ResultItem label="Heads">
          {heads}
          <span className="random-picker-share">{shareText(heads, total)}</span>
        </ResultItem>
        <ResultItem label="Tails">
          {tails}
          <span className="random-picker-share">{shareText(tails, total)}</span>
        </ResultItem>
        <ResultItem label="Total">{total}</ResultItem>
      </ResultGrid>
      {total <= MAX_FLIP_TOKENS ? (
        <ol className="random-picker-coin-tokens" aria-label="Flips">
          {sequence.map((side, index) => (
            <li key={index} className={classNames("random-picker-coin-token", side === "H" && "is-heads")}>
              {side}
            </li>
          ))}
        </ol>
      ) : (
        <p className="random-picker-coin-sequence">{sequenceText(sequence)}</p>
      )}
    </ToolSection>
  );
}
