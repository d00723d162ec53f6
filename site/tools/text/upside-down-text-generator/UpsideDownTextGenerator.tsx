import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { upsideDownTextPage } from "../unicodeStyles/stylePages";

export default function UpsideDownTextGenerator() {
  return <StyleConverter conversion={upsideDownTextPage.conversion} />;
}
