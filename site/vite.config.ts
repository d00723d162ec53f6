import { reactRouter } from "@react-router/dev/vite";
import { defineConfig } from "vite";

export default defineConfig({
  plugins: [reactRouter()],
  // Workers are started as module workers; ES output lets a worker load its own chunks on demand.
  worker: { format: "es" },
  // FFmpeg's class starts its worker from a URL relative to its own module, which pre-bundling breaks.
  optimizeDeps: { exclude: ["@ffmpeg/ffmpeg"] },
});
