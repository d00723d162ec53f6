import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/randomness/coin-flipper",
  title: "Coin Flipper",
  description: "Flip one or more coins and see the results with statistics.",
  page: () => import("./CoinFlipper"),
};
