import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { cursiveTextPage } from "../unicodeStyles/stylePages";

export default function CursiveTextGenerator() {
  return <StyleConverter conversion={cursiveTextPage.conversion} />;
}
