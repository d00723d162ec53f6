import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/videos/metronome",
  title: "Metronome",
  description: "A browser-based metronome for musicians. Set your BPM, time signature, and practice with a visual beat indicator.",
  page: () => import("./Metronome"),
};
