import { DateShiftPage } from "../dateShift/DateShiftPage";

export default function AddToADate() {
  return <DateShiftPage direction={1} />;
}
