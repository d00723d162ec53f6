import { BeautifierPage } from "../rewriting/BeautifierPage";
import { beautifyCss, minifyCss } from "./cssBeautifier";

export default function CssBeautifier() {
  return (
    <BeautifierPage
      placeholder="body{margin:0;padding:0} .header{color:red}"
      actions={[
        { label: "Beautify", run: beautifyCss },
        { label: "Minify", run: (input) => minifyCss(input) },
      ]}
    />
  );
}
