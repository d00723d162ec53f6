import { BeautifierPage } from "../rewriting/BeautifierPage";
import { beautifyHtml } from "./htmlBeautifier";

export default function HtmlBeautifier() {
  return <BeautifierPage placeholder="<div><p>Hello</p></div>" actions={[{ label: "Beautify", run: beautifyHtml }]} />;
}
