import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { engines } from "../tools/kits/engineManifest";

/** Copies every engine file from its npm package into the export folder, under its engine's folder. */
export function copyEngineFiles(options: { nodeModules: string; exportDirectory: string }): void {
  for (const engine of Object.values(engines)) {
    for (const [name, file] of Object.entries(engine.files)) {
      const target = join(options.exportDirectory, engine.folder, name);
      mkdirSync(dirname(target), { recursive: true });
      copyFileSync(join(options.nodeModules, file.from), target);
    }
  }
}
