import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { boldTextPage } from "../unicodeStyles/stylePages";

export default function BoldTextGenerator() {
  return <StyleConverter conversion={boldTextPage.conversion} />;
}
