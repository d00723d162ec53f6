import { useState } from "react";
import { CopyButton, PrimaryButton, SecondaryButton, TextArea, TextInput, ToolSection, downloadFile } from "../../../frame/widgets";
import { generateUuids, MAX_UUIDS, UUIDS_FILE_NAME, uuidQuantity } from "./uuidGenerator";
import "../dev.css";

export default function UuidGenerator() {
  const [quantityText, setQuantityText] = useState("1");
  const [uuids, setUuids] = useState<readonly string[]>([]);
  const text = uuids.join("\n");

  return (
    <div className="tool-stack">
      <ToolSection label="Quantity">
        <TextInput
          type="number"
          value={quantityText}
          onValueChange={setQuantityText}
          min={1}
          max={MAX_UUIDS}
          step={1}
          aria-label="Quantity"
        />
      </ToolSection>
      <PrimaryButton onClick={() => setUuids(generateUuids(uuidQuantity(quantityText)))}>Generate UUIDs</PrimaryButton>
      {uuids.length > 0 && (
        <ToolSection label="Generated UUIDs">
          <TextArea value={text} rows={10} readOnly monospace aria-label="Generated UUIDs" spellCheck={false} />
          <div className="devutil-uuid-actions">
            <CopyButton text={text}>
              Copy All
            </CopyButton>
            <SecondaryButton
              onClick={() => downloadFile(new Blob([text], { type: "text/plain" }), UUIDS_FILE_NAME)}
            >
              Download .txt
            </SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
