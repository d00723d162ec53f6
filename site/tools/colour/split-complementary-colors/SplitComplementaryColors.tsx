import { SchemePage } from "../SchemePage";
import { splitComplementaryScheme } from "../schemes";

export default function SplitComplementaryColors() {
  return (
    <SchemePage
      inputLabel="Base Color"
      buttonCaption="Generate"
      resultLabel="Split Complementary"
      generate={splitComplementaryScheme}
    />
  );
}
