import { Link } from "react-router";
import { popularLinks, quickLinks, type FooterLink } from "./footerLinks";
import { Wordmark } from "./SiteLogo";

export const footerTagline =
  "165+ free browser-based tools for images, PDFs, text, math, colors, and development. No uploads, no sign-ups — your data stays on your device.";

function FooterColumn({ title, links }: { title: string; links: readonly FooterLink[] }) {
  return (
    <div className="site-footer-column">
      <h2 className="site-footer-heading">{title}</h2>
      <ul className="site-footer-links">
        {links.map((link) => (
          <li key={link.to}>
            <Link to={link.to}>{link.label}</Link>
          </li>
        ))}
      </ul>
    </div>
  );
}

export function SiteFooter() {
  return (
    <footer className="site-footer">
      <div className="site-footer-inner">
        <div className="site-footer-brand">
          <Link to="/" className="site-footer-logo">
            <Wordmark />
          </Link>
          <p className="site-footer-tagline">{footerTagline}</p>
        </div>
        <FooterColumn title="Quick Links" links={quickLinks} />
        <FooterColumn title="Popular" links={popularLinks} />
      </div>
    </footer>
  );
}
