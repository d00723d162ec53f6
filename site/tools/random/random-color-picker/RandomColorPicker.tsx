import { useState } from "react";
import { classNames } from "../../../frame/classNames";
import { useCopy } from "../../../layout/state/CopyProvider";
import { CopyButton, NumberField, PrimaryButton, ToolSection } from "../../../frame/widgets";
import { generateColorCards, type ColorCard } from "./randomColorCards";

export default function RandomColorPicker() {
  const [count, setCount] = useState("6");
  const [cards, setCards] = useState<ColorCard[]>();

  return (
    <div className="tool-stack">
      <ToolSection label="Options">
        <div className="random-value-narrow">
          <NumberField label="Number of colors" value={count} onValueChange={setCount} min={1} max={50} step={1} />
        </div>
      </ToolSection>
      <PrimaryButton onClick={() => setCards(generateColorCards(count))}>🎨 Generate Colors</PrimaryButton>
      {cards !== undefined && <ColorCardsSection cards={cards} />}
    </div>
  );
}

function ColorCardsSection({ cards }: { readonly cards: readonly ColorCard[] }) {
  const copy = useCopy();
  return (
    <ToolSection
      label={`Generated Colors (${cards.length})`}
      actions={<CopyButton text={cards.map((card) => card.hex).join("\n")}>Copy All Hex</CopyButton>}
    >
      <div className="random-value-strip">
        {cards.map((card, index) => (
          // Colours can repeat, so a part's place is its key.
          <button
            key={index}
            type="button"
            className="random-value-strip-part"
            style={{ backgroundColor: card.hex }}
            title={card.hex}
            aria-label={`Copy ${card.hex}`}
            onClick={() => void copy(card.hex)}
          />
        ))}
      </div>
      <div className="random-value-cards">
        {cards.map((card, index) => (
          <button key={index} type="button" className="random-value-card" onClick={() => void copy(card.hex)}>
            <span
              className={classNames("random-value-card-swatch", card.textColor === "#ffffff" && "random-value-light-text")}
              style={{ backgroundColor: card.hex, color: card.textColor }}
            >
              {card.hex.toUpperCase()}
            </span>
            <span className="random-value-card-line">{card.rgbLine}</span>
            <span className="random-value-card-line">{card.hslLine}</span>
          </button>
        ))}
      </div>
    </ToolSection>
  );
}
