import { RandomEffect } from "../unicodeStyles/RandomEffect";
import { zalgoTextPage } from "../unicodeStyles/stylePages";

export default function ZalgoTextGenerator() {
  return <RandomEffect effect={zalgoTextPage.effect} />;
}
