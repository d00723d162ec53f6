import type { ToolDeclaration } from "../../toolDeclaration";

export const tool: ToolDeclaration = {
  route: "/calculators/calorie-calculator",
  title: "Calorie Calculator",
  description: "Calculate your BMR and daily calorie needs using the Mifflin-St Jeor equation.",
  page: () => import("./CalorieCalculator"),
};
