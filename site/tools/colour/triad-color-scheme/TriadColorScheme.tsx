import { SchemePage } from "../SchemePage";
import { triadScheme } from "../schemes";

export default function TriadColorScheme() {
  return <SchemePage inputLabel="Base Color" buttonCaption="Generate Triad" resultLabel="Triad Colors" generate={triadScheme} />;
}
