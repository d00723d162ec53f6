import { ButtonTextTool } from "../ButtonTextTool";
import { shuffleLines } from "./listRandomizer";

export default function ListRandomizer() {
  return (
    <ButtonTextTool
      inputRows={8}
      placeholder="Enter text, one item per line..."
      actionLabel="Shuffle"
      run={(input) => ({ text: shuffleLines(input) })}
      resultRows={8}
    />
  );
}
