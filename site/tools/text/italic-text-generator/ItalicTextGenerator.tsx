import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { italicTextPage } from "../unicodeStyles/stylePages";

export default function ItalicTextGenerator() {
  return <StyleConverter conversion={italicTextPage.conversion} />;
}
