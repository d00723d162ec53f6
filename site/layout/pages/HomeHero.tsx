import { Link } from "react-router";

const badges = [
  { icon: "⚡", text: " 150+ Tools" },
  { icon: "🔒", text: " 100% Private & Local" },
  { icon: "🆓", text: " Always Free" },
] as const;

export function HomeHero() {
  return (
    <section className="home-hero">
      <h1 className="home-hero-title">
        Your Local <span className="gradient-text">Desktop Toolbox</span>
      </h1>
      <p className="home-hero-text">
        A powerful suite of offline-first utility tools. Convert images, edit PDFs, format code, and compute mathematics
        locally in your workspace — fast, secure, and private.
      </p>
      <ul className="home-hero-badges">
        {badges.map((badge) => (
          <li key={badge.text} className="home-hero-badge">
            <span aria-hidden="true">{badge.icon}</span>
            {badge.text}
          </li>
        ))}
      </ul>
      <Link to="/search" className="btn btn-primary home-hero-search">
        🔍 Search All Utilities
      </Link>
    </section>
  );
}
