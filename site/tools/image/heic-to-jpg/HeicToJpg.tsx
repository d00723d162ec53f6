import { HeicConverter } from "../HeicConverter";

export default function HeicToJpg() {
  return <HeicConverter target="jpg" />;
}
