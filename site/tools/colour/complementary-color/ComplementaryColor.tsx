import { SchemePage } from "../SchemePage";
import { complementaryScheme } from "../schemes";

export default function ComplementaryColor() {
  return <SchemePage inputLabel="Color" buttonCaption="Find Complement" resultLabel="Result" generate={complementaryScheme} />;
}
