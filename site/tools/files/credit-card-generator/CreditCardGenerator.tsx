import { useState } from "react";
import { CopyButton, FieldGroup, NumberField, PrimaryButton, Select, ToolSection } from "../../../frame/widgets";
import { leadingIntegerInRange } from "../../kits/numbers";
import { generateCardNumber, groupCardNumber, issuerOf, ISSUERS, type IssuerValue } from "../cards/cards";
import "../files.css";

const ISSUER_OPTIONS = ISSUERS.map(({ value, label }) => ({ value, label }));
const QUANTITY_RANGE = { fallback: 1, min: 1, max: 20 };

export default function CreditCardGenerator() {
  const [issuerValue, setIssuerValue] = useState<IssuerValue>("visa");
  const [quantity, setQuantity] = useState(5);
  // Grouped as read, for the issuer each number was generated for.
  const [cards, setCards] = useState<readonly string[]>();

  const generate = () => {
    const issuer = issuerOf(issuerValue);
    const numbers = Array.from({ length: quantity }, () => generateCardNumber(issuer));
    setCards(numbers.map((digits) => groupCardNumber(digits, issuer.value === "amex")));
  };

  return (
    <div className="tool-stack">
      <div className="files-card-warning" role="note">
        <strong>⚠️ For Testing Only:</strong> These card numbers are fake and generated solely for development and testing
        purposes. They pass Luhn validation but are not real credit cards and cannot be used for actual transactions.
      </div>
      <div className="files-columns">
        <ToolSection label="Settings">
          <div className="files-column-body">
            <FieldGroup label="Card Type">
              <Select value={issuerValue} options={ISSUER_OPTIONS} onValueChange={setIssuerValue} />
            </FieldGroup>
            <NumberField
              label="Quantity (1–20)"
              value={String(quantity)}
              min={1}
              max={20}
              step={1}
              onValueChange={(text) => setQuantity(leadingIntegerInRange(text, QUANTITY_RANGE))}
            />
            <PrimaryButton onClick={generate}>
              Generate {quantity} Card{quantity > 1 ? "s" : ""}
            </PrimaryButton>
          </div>
        </ToolSection>
        <ToolSection label="Generated Cards">
          {cards === undefined ? (
            <p className="files-card-empty">Click "Generate" to create test card numbers.</p>
          ) : (
            <div className="files-column-body">
              <ul className="files-card-list">
                {cards.map((grouped, index) => (
                  <li key={`${index}-${grouped}`} className="files-card-row">
                    <span className="files-card-number">{grouped}</span>
                    <CopyButton text={grouped} title="Copy" aria-label={`Copy ${grouped}`}>
                      📋
                    </CopyButton>
                  </li>
                ))}
              </ul>
              <CopyButton primary showCopied text={cards.join("\n")}>
                Copy All
              </CopyButton>
            </div>
          )}
        </ToolSection>
      </div>
    </div>
  );
}
