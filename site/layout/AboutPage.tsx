import { groupByKind } from "./about/licenceList";
import { LicenceSection } from "./about/LicenceSection";
import { useLicenceList } from "./about/useLicenceList";
import "./about/about.css";

export default function AboutPage() {
  const state = useLicenceList();
  const groups = state.status === "ready" ? groupByKind(state.list.packages) : undefined;
  return (
    <div className="page about-page">
      <header className="page-intro">
        <h1 className="page-title">
          About <span className="gradient-text">PocketBench</span>
        </h1>
        <p className="page-lead">
          PocketBench is a desktop toolbox of small tools that run on your machine, offline: nothing you open in it is
          uploaded. It is built on the free libraries and engines listed below, each under its own licence; open one to read
          its licence text.
        </p>
        <p className="about-version" aria-live="polite">
          {state.status === "ready" ? (
            <>
              Version <strong data-version>{state.list.application.version}</strong>
            </>
          ) : (
            "\u00a0"
          )}
        </p>
      </header>
      {state.status === "loading" && <p className="about-status">Loading the list of libraries…</p>}
      {state.status === "failed" && (
        <p className="about-status about-status-error" role="alert">
          The list of libraries could not be loaded.
        </p>
      )}
      {groups && (
        <>
          <LicenceSection
            title="Engines"
            lead="Programs compiled to WebAssembly or shipped as workers, and their data, copied into the application as they are published."
            packages={groups.engines}
          />
          <LicenceSection
            title="Libraries"
            lead="JavaScript libraries built into the application's pages, with the libraries they depend on."
            packages={groups.libraries}
          />
          <p className="about-note">
            Installed from the Debian package, the same list is in <code>/usr/share/doc/pocketbench/copyright</code>.
          </p>
        </>
      )}
    </div>
  );
}
