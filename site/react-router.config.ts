import type { Config } from "@react-router/dev/config";
import { prerenderPaths } from "./routeRegistry";
import { appConfigFileFor, writeLicenceFiles } from "./scripts/bundledLicences";
import { copyEngineFiles } from "./scripts/copyEngineFiles";
import { writeExportFolder } from "./scripts/writeExportFolder";

// A second build folder lets a build run beside the main one (scripts/build-variant).
const buildDirectory = process.env.SITE_BUILD_DIRECTORY ?? "build";

export default {
  appDirectory: ".",
  buildDirectory,
  ssr: false,
  future: {
    v8_middleware: true,
    v8_passThroughRequests: true,
    v8_splitRouteModules: true,
    v8_trailingSlashAwareDataRequests: true,
  },
  prerender: () => [...prerenderPaths],
  buildEnd: () => {
    writeExportFolder({ buildDirectory, expectedPaths: prerenderPaths });
    copyEngineFiles({ nodeModules: "node_modules", exportDirectory: `${buildDirectory}/export` });
    writeLicenceFiles({ siteDirectory: ".", buildDirectory, appConfigFile: appConfigFileFor(".") });
  },
} satisfies Config;
