import type { Config } from "@react-router/dev/config";
import { prerenderPaths } from "./routeRegistry";
import { writeExportFolder } from "./scripts/writeExportFolder";

export default {
  appDirectory: ".",
  buildDirectory: "build",
  ssr: false,
  future: {
    v8_middleware: true,
    v8_passThroughRequests: true,
    v8_splitRouteModules: true,
    v8_trailingSlashAwareDataRequests: true,
  },
  prerender: () => [...prerenderPaths],
  buildEnd: () => writeExportFolder({ buildDirectory: "build", expectedPaths: prerenderPaths }),
} satisfies Config;
