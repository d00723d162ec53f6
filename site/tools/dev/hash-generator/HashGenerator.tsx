import { useEffect, useState } from "react";
import { CopyButton, TextArea, TextInput, ToolSection, useLiveInput } from "../../../frame/widgets";
import { DigestSequencer, HASH_ALGORITHMS, type Digests } from "./hashGenerator";
import "../dev.css";

export default function HashGenerator() {
  const [input, setInput] = useState("");
  const [digests, setDigests] = useState<Digests>();
  const liveInput = useLiveInput(input);
  const [sequencer] = useState(() => new DigestSequencer(setDigests));

  useEffect(() => sequencer.update(liveInput), [sequencer, liveInput]);
  useEffect(() => () => sequencer.cancel(), [sequencer]);

  return (
    <div className="tool-stack">
      <ToolSection label="Input Text">
        <TextArea
          value={input}
          rows={5}
          placeholder="Type something to hash..."
          onValueChange={setInput}
          aria-label="Input Text"
          spellCheck={false}
        />
      </ToolSection>
      {digests !== undefined && (
        <ToolSection label="Hashes">
          <div className="devutil-hash-list">
            {HASH_ALGORITHMS.map((algorithm) => (
              <div key={algorithm} className="devutil-hash-block">
                <div className="devutil-hash-heading">
                  <h3 className="devutil-hash-name">{algorithm}</h3>
                  <CopyButton text={digests[algorithm]} aria-label={`Copy ${algorithm}`}>
                    Copy
                  </CopyButton>
                </div>
                <TextInput value={digests[algorithm]} readOnly monospace aria-label={algorithm} />
              </div>
            ))}
          </div>
        </ToolSection>
      )}
    </div>
  );
}
