import { useParams } from "react-router";
import { NotFound } from "../layout/NotFound";
import { findToolRoute } from "../routeRegistry";
import { ToolFrame } from "./ToolFrame";

export default function ToolPage() {
  const { category = "", tool: toolSlug = "" } = useParams();
  const tool = findToolRoute(category, toolSlug);
  return tool ? <ToolFrame tool={tool} /> : <NotFound />;
}
