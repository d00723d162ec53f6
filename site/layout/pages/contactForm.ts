export interface ContactMessage {
  readonly name: string;
  readonly email: string;
  readonly subject: string;
  readonly message: string;
}

export const emptyContactMessage: ContactMessage = { name: "", email: "", subject: "", message: "" };

export const contactSubjects = [
  "General Inquiry",
  "Technical Support",
  "Feedback & Suggestions",
  "Report a Bug",
  "Other",
] as const;

/** How long the form shows "Sending..." before it reports success. */
export const sendingDuration = 1_500;

export const missingFieldsError = "All fields are required.";

/** The one failure the form reports: a field left empty. */
export function contactFormError(message: ContactMessage): string | undefined {
  const fields = [message.name, message.email, message.subject, message.message];
  return fields.some((field) => field === "") ? missingFieldsError : undefined;
}
