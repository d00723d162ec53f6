import { existsSync, readdirSync, renameSync, rmdirSync, rmSync } from "node:fs";
import { dirname, join } from "node:path";

/** The router's page for paths it did not pre-render; the content server answers those with the home page instead. */
const spaFallbackFile = "__spa-fallback.html";

/**
 * Turns the router's client build into the export folder: "build/client/<path>/index.html"
 * becomes "build/export/<path>.html", the content server's file for the route "/<path>".
 * Throws when a pre-rendered page is missing.
 */
export function writeExportFolder(options: { buildDirectory: string; expectedPaths: readonly string[] }): void {
  const clientDirectory = join(options.buildDirectory, "client");
  const exportDirectory = join(options.buildDirectory, "export");
  rmSync(exportDirectory, { recursive: true, force: true });
  renameSync(clientDirectory, exportDirectory);
  rmSync(join(exportDirectory, spaFallbackFile), { force: true });

  const missing: string[] = [];
  for (const path of options.expectedPaths) {
    const pageFile = join(exportDirectory, path, "index.html");
    if (!existsSync(pageFile)) {
      missing.push(path);
    } else if (path !== "/") {
      const pageDirectory = dirname(pageFile);
      renameSync(pageFile, `${pageDirectory}.html`);
      if (readdirSync(pageDirectory).length === 0) rmdirSync(pageDirectory);
    }
  }
  if (missing.length > 0) {
    throw new Error(`Pages missing from the build: ${missing.join(", ")}`);
  }
}
