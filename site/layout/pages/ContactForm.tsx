import { useEffect, useId, useRef, useState, type ChangeEvent, type FormEvent } from "react";
import { contactFormError, contactSubjects, emptyContactMessage, sendingDuration, type ContactMessage } from "./contactForm";

type Status = "editing" | "sending" | "sent";

/**
 * The contact form. It transmits, stores and logs nothing: after a short pause it reports
 * success and empties itself.
 */
export function ContactForm() {
  const id = useId();
  const [values, setValues] = useState<ContactMessage>(emptyContactMessage);
  const [status, setStatus] = useState<Status>("editing");
  const [error, setError] = useState<string>();
  const sendingTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(sendingTimer.current), []);

  const update = (field: keyof ContactMessage) => (event: ChangeEvent<HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement>) =>
    setValues((current) => ({ ...current, [field]: event.target.value }));

  const onSubmit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    const problem = contactFormError(values);
    setError(problem);
    if (problem) {
      setStatus("editing");
      return;
    }
    setStatus("sending");
    sendingTimer.current = setTimeout(() => {
      setValues(emptyContactMessage);
      setStatus("sent");
    }, sendingDuration);
  };

  const sending = status === "sending";
  return (
    <form className="contact-form" onSubmit={onSubmit} noValidate>
      <fieldset className="contact-form-fields" disabled={sending}>
        <div className="form-group">
          <label className="form-label" htmlFor={`${id}-name`}>
            Name
          </label>
          <input id={`${id}-name`} className="form-input" type="text" name="name" placeholder="Your name" required value={values.name} onChange={update("name")} />
        </div>
        <div className="form-group">
          <label className="form-label" htmlFor={`${id}-email`}>
            Email
          </label>
          <input id={`${id}-email`} className="form-input" type="email" name="email" placeholder="Your email address" required value={values.email} onChange={update("email")} />
        </div>
        <div className="form-group">
          <label className="form-label" htmlFor={`${id}-subject`}>
            Subject
          </label>
          <select id={`${id}-subject`} className="form-select" name="subject" required value={values.subject} onChange={update("subject")}>
            <option value="">Select a subject...</option>
            {contactSubjects.map((subject) => (
              <option key={subject} value={subject}>
                {subject}
              </option>
            ))}
          </select>
        </div>
        <div className="form-group">
          <label className="form-label" htmlFor={`${id}-message`}>
            Message
          </label>
          <textarea id={`${id}-message`} className="form-textarea" name="message" rows={6} placeholder="How can we help you?" required value={values.message} onChange={update("message")} />
        </div>
        {error && (
          <p className="contact-form-status is-error" role="alert">
            {error}
          </p>
        )}
        {status === "sent" && (
          <p className="contact-form-status is-success" role="status">
            Thank you! Your message has been sent successfully.
          </p>
        )}
        <button type="submit" className="btn btn-primary contact-form-submit">
          {sending ? "Sending..." : "Send Message"}
        </button>
      </fieldset>
    </form>
  );
}
