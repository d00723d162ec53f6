import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/big-number-calculator",
  title: "Big Number Calculator",
  description:
    "Perform arithmetic with arbitrarily large integers that go far beyond the limits of ordinary machine numbers.",
  page: () => import("./BigNumberCalculator"),
};
