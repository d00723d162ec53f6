import { reactRouter } from "@react-router/dev/vite";
import { defineConfig } from "vite";

export default defineConfig({
  plugins: [reactRouter()],
  // Workers are started as module workers; ES output lets a worker load its own chunks on demand.
  worker: { format: "es" },
});
