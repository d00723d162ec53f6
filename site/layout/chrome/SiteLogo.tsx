import { Link } from "react-router";

export const homeLinkLabel = "Pocket Bench Home";

/** The product name as one word in two parts. */
export function Wordmark() {
  return (
    <span className="site-wordmark">
      Pocket<span className="site-wordmark-accent">Bench</span>
    </span>
  );
}

/** The logo of the header and the drawer: icon and name, linking home. */
export function SiteLogo({ onNavigate }: { onNavigate?: () => void }) {
  return (
    <Link to="/" className="site-logo" aria-label={homeLinkLabel} onClick={onNavigate}>
      <img src="/icon-192.png" width={32} height={32} alt="Icon" className="site-logo-icon" />
      <Wordmark />
    </Link>
  );
}
