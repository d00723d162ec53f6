import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/image-effects/duotone-effect-spotify",
  title: "Duotone Effect",
  description: "Apply a Spotify-style duotone effect mapping shadows to color 1 and highlights to color 2.",
  page: () => import("./DuotoneEffect"),
};
