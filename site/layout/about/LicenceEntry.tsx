import { useState } from "react";
import type { BundledPackage } from "./licenceList";

/** One library or engine: its name, version and licence, and the licence text once opened. */
export function LicenceEntry({ entry }: { entry: BundledPackage }) {
  // The texts come to some 450 kB in all: each is drawn only once its entry has been opened.
  const [opened, setOpened] = useState(false);
  return (
    <li className="about-licence">
      <details onToggle={(event) => event.currentTarget.open && setOpened(true)}>
        <summary>
          <span className="about-licence-name">{entry.name}</span>
          <span className="about-licence-version">{entry.version}</span>
          <span className="about-licence-id">{entry.licence}</span>
        </summary>
        {opened && (
          <div className="about-licence-body">
            <p className="about-licence-copyright">{entry.copyright}</p>
            <pre className="about-licence-text">{entry.text}</pre>
          </div>
        )}
      </details>
    </li>
  );
}
