import { RandomEffect } from "../unicodeStyles/RandomEffect";
import { glitchTextPage } from "../unicodeStyles/stylePages";

export default function GlitchTextGenerator() {
  return <RandomEffect effect={glitchTextPage.effect} />;
}
