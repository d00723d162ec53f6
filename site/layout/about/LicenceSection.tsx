import { LicenceEntry } from "./LicenceEntry";
import { licenceCounts, type BundledPackage } from "./licenceList";

export function LicenceSection({ title, lead, packages }: { title: string; lead: string; packages: readonly BundledPackage[] }) {
  const counts = licenceCounts(packages)
    .map(({ licence, count }) => `${licence} (${count})`)
    .join(", ");
  return (
    <section className="about-section" aria-label={title}>
      <h2 className="about-section-title">
        {title} <span className="about-section-count">({packages.length})</span>
      </h2>
      <p className="about-section-lead">{lead}</p>
      <p className="about-section-licences">{counts}</p>
      <ul className="about-licence-list">
        {packages.map((entry) => (
          <LicenceEntry key={`${entry.folder}`} entry={entry} />
        ))}
      </ul>
    </section>
  );
}
