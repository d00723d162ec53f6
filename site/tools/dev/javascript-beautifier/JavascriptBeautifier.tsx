import { BeautifierPage } from "../rewriting/BeautifierPage";
import { beautifyJavascript } from "./javascriptBeautifier";

export default function JavascriptBeautifier() {
  return (
    <BeautifierPage
      placeholder={'function hello(){console.log("world")}'}
      actions={[{ label: "Beautify", run: beautifyJavascript }]}
    />
  );
}
