import { StyleConverter } from "../unicodeStyles/StyleConverter";
import { tinyTextPage } from "../unicodeStyles/stylePages";

export default function TinyTextGenerator() {
  return <StyleConverter conversion={tinyTextPage.conversion} />;
}
