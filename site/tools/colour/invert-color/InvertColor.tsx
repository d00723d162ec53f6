import { SchemePage } from "../SchemePage";
import { invertScheme } from "../schemes";

export default function InvertColor() {
  return <SchemePage inputLabel="Color" buttonCaption="Invert Color" resultLabel="Result" generate={invertScheme} />;
}
