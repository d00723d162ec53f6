import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { underlineTextPage } from "../unicodeStyles/stylePages";

export default function UnderlineTextGenerator() {
  return <StyleConverter conversion={underlineTextPage.conversion} />;
}
