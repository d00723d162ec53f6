import { ResultGrid, ResultItem } from "../../frame/widgets";
import { colorDetailTexts } from "./colour";

/** A colour's values: "HEX", "RGB" and "HSL". */
export function ColorDetails({ hex }: { readonly hex: string }) {
  const texts = colorDetailTexts(hex);
  return (
    <ResultGrid className="colour-details">
      <ResultItem label="HEX">{texts.hex}</ResultItem>
      <ResultItem label="RGB">{texts.rgb}</ResultItem>
      <ResultItem label="HSL">{texts.hsl}</ResultItem>
    </ResultGrid>
  );
}
