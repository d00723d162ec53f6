import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { superscriptTextPage } from "../unicodeStyles/stylePages";

export default function SuperscriptTextGenerator() {
  return <StyleConverter conversion={superscriptTextPage.conversion} />;
}
