import { HeicConverter } from "../HeicConverter";

export default function HeicToPng() {
  return <HeicConverter target="png" />;
}
