import { copyFileSync, cpSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { engines, type Engine } from "../tools/kits/engineManifest";

/** Copies every engine file and folder from its npm package into the export folder, under its engine's folder. */
export function copyEngineFiles(options: { nodeModules: string; exportDirectory: string }): void {
  for (const engine of Object.values<Engine>(engines)) {
    for (const [target, from] of Object.entries(engine.folders ?? {})) {
      cpSync(join(options.nodeModules, from), join(options.exportDirectory, engine.folder, target), { recursive: true });
    }
    for (const [name, file] of Object.entries(engine.files)) {
      const target = join(options.exportDirectory, engine.folder, name);
      mkdirSync(dirname(target), { recursive: true });
      copyFileSync(join(options.nodeModules, file.from), target);
    }
  }
}
