import { useState } from "react";
import { PrimaryButton } from "../../../frame/widgets";
import { TextInputSection } from "../TextInputSection";
import { TextResultSection } from "../TextResultSection";
import { shuffleLines } from "./listRandomizer";

export default function ListRandomizer() {
  const [input, setInput] = useState("");
  const [result, setResult] = useState<string>();

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input"
        rows={8}
        placeholder="Enter text, one item per line..."
        value={input}
        onValueChange={setInput}
      />
      <PrimaryButton onClick={() => setResult(shuffleLines(input))}>Shuffle</PrimaryButton>
      {result !== undefined && <TextResultSection text={result} rows={8} />}
    </div>
  );
}
