import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { strikethroughTextPage } from "../unicodeStyles/stylePages";

export default function StrikethroughTextGenerator() {
  return <StyleConverter conversion={strikethroughTextPage.conversion} />;
}
